// What the browser tests share: the build served on loopback, Debian's
// Chromium started by playwright-core (never a downloaded browser), and the
// audio the page plays, tapped where it leaves for the speakers.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { existsSync, mkdtempSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve } from "node:path";
import { execFileSync } from "node:child_process";
import { chromium } from "playwright-core";

export const root = resolve(import.meta.dirname, "../..");
export const webDir = process.env.WEDDING_WEB_DIR || join(root, "build/web");
export const outDir = process.env.WEDDING_WEB_OUT || join(root, "out/web-tests");

const types = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png", ".xml": "application/xml", ".jpg": "image/jpeg",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
};

// Plain static files, as any web server would give them (no special headers
// unless asked: a feed on another site than the page must allow the page in).
// `before(path)`, when given, is awaited before each answer (a test holds a file back).
export async function serve(dir = webDir, headers = {}, before = null) {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
    if (before) await before(path);
    const file = normalize(join(dir, path.endsWith("/") ? path + "index.html" : path));
    if (!file.startsWith(dir) || !existsSync(file)) {
      response.writeHead(404, headers).end();
      return;
    }
    const body = await readFile(file);
    response.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream", ...headers }).end(body);
  });
  await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
  // Closed with its connections, as a server gone away (a browser keeps connections open).
  const close = () => {
    server.close();
    server.closeAllConnections();
  };
  return { url: `http://127.0.0.1:${server.address().port}/`, close };
}

// The build's list of packages (data/packages.json, written by web/pack.py).
export const manifest = () => JSON.parse(readFileSync(join(webDir, "data/packages.json"), "utf8"));

// Whether the page's loading bar shows.
export const barShown = (page) =>
  page.evaluate(() => getComputedStyle(document.getElementById("loading")).display !== "none");

// The build served with packages held back until the test lets them go (`release(name)`, or
// `release()` for all); `requested` lists the paths asked for, in their order.
export async function holding(...names) {
  const fileOf = (name) => "/" + manifest().packages.find((p) => p.name === name).file;
  const held = new Map(names.map((name) => {
    let release;
    return [fileOf(name), { answer: new Promise((done) => (release = done)), release }];
  }));
  const requested = [];
  const server = await serve(webDir, {}, (path) => {
    requested.push(path);
    return held.has(path) ? held.get(path).answer : null;
  });
  const release = (...which) => (which.length ? which : names).forEach((name) => held.get(fileOf(name)).release());
  return { ...server, release, requested };
}

function chromiumPath() {
  if (process.env.WEDDING_CHROMIUM) return process.env.WEDDING_CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
}

// Flags: WebGL on SwiftShader without a GPU, and none of the browser's own
// network traffic (this machine reaches nothing outside).
const args = ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic"];

export function launch() {
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args });
}

// A browser with its own profile folder that a second launch finds again (IndexedDB), not an
// incognito one (a page cannot be installed from those); `options` as a context's (a phone's).
export function launchWithProfile(profileDir, options = {}) {
  return chromium.launchPersistentContext(profileDir, {
    executablePath: chromiumPath(), headless: true, args, viewport: { width: 1200, height: 700 },
    acceptDownloads: true, ...options,
  });
}

// Before the page's scripts: every sound that reaches the speakers also goes
// through an analyser, and window.audioPeak() says the loudest sample of the last
// few milliseconds. Headless Chromium lets any page play sound at once (and
// counts the page as touched from the start, whatever --autoplay-policy
// says), so the HTML standard's rule, which a phone's browser keeps, is kept
// here: only keydown (but Escape), mousedown, a mouse's pointerdown, any other
// pointer's pointerup and touchend activate the page (touchstart does not); an
// audio context starts suspended, and a resume asked before the page was
// activated stays pending.
export function tapAudio(page) {
  return page.addInitScript(() => {
    let activated = false;
    const activate = (e) => { if (e.isTrusted) activated = true; };
    addEventListener("keydown", (e) => { if (e.key !== "Escape") activate(e); }, true);
    addEventListener("mousedown", activate, true);
    addEventListener("pointerdown", (e) => { if (e.pointerType === "mouse") activate(e); }, true);
    addEventListener("pointerup", (e) => { if (e.pointerType !== "mouse") activate(e); }, true);
    addEventListener("touchend", activate, true);
    const Context = window.AudioContext;
    class ActivatedContext extends Context {
      constructor(...options) {
        super(...options);
        if (!activated) super.suspend();
      }
      resume() {
        return activated ? super.resume() : new Promise(() => {});
      }
    }
    window.AudioContext = window.webkitAudioContext = ActivatedContext;

    const connect = AudioNode.prototype.connect;
    const analysers = [];
    AudioNode.prototype.connect = function (target, ...rest) {
      const result = connect.call(this, target, ...rest);
      if (target instanceof AudioDestinationNode) {
        const analyser = this.context.createAnalyser();
        analyser.fftSize = 2048;
        connect.call(this, analyser);
        analysers.push(analyser);
      }
      return result;
    };
    window.audioPeak = () => {
      let peak = 0;
      // A suspended context plays nothing (its analyser keeps showing the last samples it had).
      for (const a of analysers) {
        if (a.context.state !== "running") continue;
        const samples = new Float32Array(a.fftSize);
        a.getFloatTimeDomainData(samples);
        for (const v of samples) peak = Math.max(peak, Math.abs(v));
      }
      return peak;
    };
  });
}

// The loudest the page played over `ms`, sampled every 50 ms.
export async function loudest(page, ms) {
  let peak = 0;
  for (let t = 0; t < ms; t += 50) {
    peak = Math.max(peak, await page.evaluate(() => window.audioPeak()));
    await page.waitForTimeout(50);
  }
  return peak;
}

// The trace the page's game has written so far, as events.
export async function traceEvents(page) {
  const text = await page.evaluate(() => window.Module.trace());
  return text.split("\n").filter(Boolean).map((line) => JSON.parse(line));
}

export async function waitForScene(page, name, timeout = 30000) {
  const until = Date.now() + timeout;
  while (Date.now() < until) {
    if ((await traceEvents(page)).some((e) => e.ev === "scene" && e.name === name)) return;
    await page.waitForTimeout(100);
  }
  throw new Error(`the scene ${name} never came`);
}

// Waits `seconds` of the game's own time (its frames stepped), the clock the game's timings run
// on (the menu's intro, a level's start): a busy machine draws fewer frames than the wall clock
// asks, so a wait of the clock's seconds comes short there. On an idle machine the two agree.
export async function waitForGameTime(page, seconds, timeout = 120000) {
  const clock = () => page.evaluate(() => window.Module._wedding_game_time());
  const until = (await clock()) + seconds;
  for (const end = Date.now() + timeout; ; await page.waitForTimeout(50)) {
    const now = await clock();
    if (now >= until) return;
    if (Date.now() > end) throw new Error(`the game's clock stood at ${now} s, short of ${until} s`);
  }
}

// A touch where the node is, as a finger would (a mouse click at its page point).
export async function tapNode(page, name) {
  const at = await page.evaluate((n) => window.Module.nodeOnPage(n), name);
  if (!at) throw new Error(`no node ${name} on the page`);
  await page.mouse.click(at.x, at.y);
}

export const PNG_MAGIC = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

// Two screenshots compared in the page's own canvas: how many distinct colours
// the first has (a blank page has one or two) and the share of pixels that differ.
export function comparePictures(page, first, second) {
  return page.evaluate(async ([a, b]) => {
    const pixels = async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    };
    const [pa, pb] = [await pixels(a), await pixels(b)];
    const colours = new Set();
    let changed = 0;
    for (let i = 0; i < pa.length; i += 4) {
      colours.add((pa[i] << 16) | (pa[i + 1] << 8) | pa[i + 2]);
      const d = Math.abs(pa[i] - pb[i]) + Math.abs(pa[i + 1] - pb[i + 1]) + Math.abs(pa[i + 2] - pb[i + 2]);
      if (d > 48) changed++;
    }
    return { colours: colours.size, changed: changed / (pa.length / 4) };
  }, [first.toString("base64"), second.toString("base64")]);
}

// The desktop program's headless autoplay trace for `seed`, as events, and its data folder.
export function nativeTrace(seed) {
  const dir = mkdtempSync(join(tmpdir(), "wedding-web-trace-"));
  const native = process.env.WEDDING_NATIVE || join(root, "build/release/wedding");
  execFileSync(native, ["--headless", "--autoplay", "--strict-assets", "--seed", seed, "--data-dir", join(dir, "data"),
    "--trace", join(dir, "native.jsonl")], { stdio: ["ignore", "ignore", "ignore"] });
  const events = readFileSync(join(dir, "native.jsonl"), "utf8").split("\n").filter(Boolean).map((l) => JSON.parse(l));
  return { events, dataDir: join(dir, "data") + "/" };
}

// A trace but for what differs by platform on purpose: the data folder's path, the random
// install id, the host's and the offscreen surface's own log lines.
export function comparable(events, dataDir) {
  return events
    .filter((e) => !(e.ev === "log" && /^display: /.test(e.text)))
    .map((e) => {
      const c = { ...e };
      if (c.ev === "capture") c.file = c.file.replace(dataDir, "<data>/");
      if (c.ev === "setting" && c.key === "hostInstallId") c.value = "<install id>";
      if (c.ev === "log") c.text = c.text.replace(/ \(no ads (on the desktop|in the browser)\)$/, " (no ads)");
      return c;
    });
}
