// A first visit on a slow network, served as scripts/web-serve.py serves the
// build (the compressed twins with Content-Encoding): in Chromium with its
// network emulated (CDP Network.emulateNetworkConditions), what comes before
// the first frame the game draws (the main menu) and when that frame comes,
// and when the parents' corner's pictures come behind it.
// The figures are printed, not judged (the machine may be busy); the bytes
// are checked against the 2 MB the first frame may cost, and the loading bar
// must follow the whole wait, the program included.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { once } from "node:events";
import { join } from "node:path";
import { launch, manifest, root, webDir } from "./support.mjs";

const networks = [
  { name: "1.6 Mbit/s, 150 ms", down: 1.6e6, up: 0.75e6, latency: 150 },
  { name: "9 Mbit/s, 40 ms", down: 9e6, up: 1.5e6, latency: 40 },
  { name: "loopback" }, // to set beside the other browsers' (engines.test.mjs)
];
const MB = 1e6;

// The project's own server on a free port.
async function webServe() {
  const server = spawn("python3", [join(root, "scripts/web-serve.py"), "--port", "0", webDir],
    { env: { ...process.env, WEDDING_WEB_QUIET: "1" }, stdio: ["ignore", "pipe", "inherit"] });
  const [line] = await once(server.stdout, "data");
  return { url: line.toString().trim(), close: () => server.kill() };
}

// Before the page's scripts: the time of the first thing drawn with WebGL, and the loading bar's
// width every 100 ms until then.
function watchFirstFrame(page) {
  return page.addInitScript(() => {
    window.firstFrameAt = null;
    window.barWidths = [];
    for (const Context of [window.WebGLRenderingContext, window.WebGL2RenderingContext])
      for (const name of ["drawElements", "drawArrays"]) {
        const draw = Context.prototype[name];
        Context.prototype[name] = function (...args) {
          if (window.firstFrameAt === null) window.firstFrameAt = performance.now();
          return draw.apply(this, args);
        };
      }
    const timer = setInterval(() => {
      const bar = document.getElementById("loading");
      if (bar && getComputedStyle(bar).display !== "none") window.barWidths.push(parseFloat(bar.firstElementChild.style.width || 0));
      if (window.firstFrameAt !== null) clearInterval(timer);
    }, 100);
  });
}

test("a first visit on a slow network: bytes and time to the menu's first frame", async () => {
  const server = await webServe();
  const browser = await launch();
  try {
    for (const network of networks) {
      const context = await browser.newContext({ viewport: { width: 844, height: 390 } });
      const page = await context.newPage();
      await watchFirstFrame(page);
      const cdp = await context.newCDPSession(page);
      await cdp.send("Network.enable");
      if (network.down) {
        await cdp.send("Network.emulateNetworkConditions", {
          offline: false, latency: network.latency, downloadThroughput: network.down / 8, uploadThroughput: network.up / 8,
        });
      }
      await page.goto(server.url);
      await page.waitForFunction(() => window.firstFrameAt !== null, null, { timeout: 120000, polling: 50 });
      const seen = await page.evaluate(() => {
        const until = window.firstFrameAt;
        const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")]
          .filter((e) => e.responseEnd <= until)
          .map((e) => ({ name: new URL(e.name).pathname, sent: e.transferSize, encoded: e.encodedBodySize, decoded: e.decodedBodySize }));
        return { at: until, entries, bar: window.barWidths };
      });
      // The parents' corner's pictures, fetched first behind that frame: the gate before it takes
      // more than three seconds.
      const corner = "/" + manifest().packages.find((p) => p.name === "parents").file;
      const cornerAt = await page.waitForFunction((file) => {
        const e = performance.getEntriesByType("resource").find((r) => new URL(r.name).pathname === file);
        return e && e.responseEnd;
      }, corner, { timeout: 60000, polling: 50 }).then((h) => h.jsonValue());
      await context.close();

      const total = seen.entries.reduce((sum, e) => sum + e.sent, 0);
      const part = (pattern) => seen.entries.filter((e) => pattern.test(e.name)).reduce((sum, e) => sum + e.sent, 0);
      console.log(`load, ${network.name}: the menu's first frame at ${(seen.at / 1000).toFixed(2)} s, ` +
        `${(total / MB).toFixed(2)} MB before it (wedding.wasm ${(part(/wedding\.wasm$/) / MB).toFixed(2)}, ` +
        `packages ${(part(/^\/data\//) / MB).toFixed(2)}, wedding.js ${(part(/wedding\.js$/) / MB).toFixed(2)}, ` +
        `the page ${(part(/(\/|\.html|page[-\w]*\.js)$/) / MB).toFixed(3)}); ` +
        `the parents' corner's pictures ${((cornerAt - seen.at) / 1000).toFixed(2)} s after it`);

      assert.ok(total <= 2 * MB, `${(total / MB).toFixed(2)} MB before the first frame`);
      const wasm = seen.entries.find((e) => e.name === "/wedding.wasm");
      assert.ok(wasm && wasm.encoded < wasm.decoded / 2, "the program came compressed");
      const first = manifest().packages.filter((p) => p.when === "first").map((p) => "/" + p.file);
      const packages = seen.entries.filter((e) => e.name.startsWith("/data/") && e.name.endsWith(".data")).map((e) => e.name);
      assert.deepEqual(packages, first, "only the first packages come before the menu");
      // The bar moved all along the wait and never went back (too quick to watch on loopback).
      if (!network.down) continue;
      assert.ok(seen.bar.length > 5 && seen.bar.every((w, i) => i === 0 || w >= seen.bar[i - 1]), `bar: ${seen.bar}`);
      assert.ok(seen.bar.filter((w) => w > 0 && w < 50).length >= 2, `the bar showed the program coming: ${seen.bar}`);
    }
  } finally {
    await browser.close();
    server.close();
  }
});

// How long a level asked for early waits for its packages on the slow line: the play button
// pressed at the first frame (the tailor shop), and the ceremony started from the parents' corner
// as soon as the corner's pictures are there. The loader is asked as the waiting screen asks it,
// every frame, until it answers that the files are in place. Printed only, and only when
// WEDDING_LOAD_WAITS is set (a measurement, about a minute: not one of CI's tests).
test("a level asked for early on a slow network: the wait for its packages", { skip: !process.env.WEDDING_LOAD_WAITS }, async () => {
  const server = await webServe();
  const browser = await launch();
  const network = networks[0];
  const { levels, packages } = manifest();
  const corner = "/" + packages.find((p) => p.name === "parents").file;
  try {
    for (const [what, level, after] of [["play pressed at once", levels[0], null], ["the ceremony from the corner", levels[4], corner]]) {
      const context = await browser.newContext({ viewport: { width: 844, height: 390 } });
      const page = await context.newPage();
      await watchFirstFrame(page);
      const cdp = await context.newCDPSession(page);
      await cdp.send("Network.enable");
      await cdp.send("Network.emulateNetworkConditions", {
        offline: false, latency: network.latency, downloadThroughput: network.down / 8, uploadThroughput: network.up / 8,
      });
      await page.goto(server.url);
      await page.waitForFunction(() => window.firstFrameAt !== null, null, { timeout: 120000, polling: 50 });
      if (after)
        await page.waitForFunction((file) => performance.getEntriesByType("resource").some((r) => new URL(r.name).pathname === file),
          after, { timeout: 60000, polling: 50 });
      const waited = await page.evaluate((name) => new Promise((done) => {
        const askedAt = performance.now();
        const ask = () => (window.weddingPage.load.ready(name) ? done(performance.now() - askedAt) : setTimeout(ask, 16));
        ask();
      }), level);
      await context.close();
      console.log(`load, ${network.name}: ${what}: ${level}'s packages in place ${(waited / 1000).toFixed(2)} s after it was asked for`);
    }
  } finally {
    await browser.close();
    server.close();
  }
});
