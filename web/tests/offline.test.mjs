// The page installable and offline, on a phone: Chromium finds nothing
// missing to install it, its service worker keeps the build, a host's new
// build that arrives half uploaded is refused and a whole one takes over once
// the old page is closed, and with the server gone a reload plays; two builds
// at two addresses of one site keep each its own offline copy.
import { test } from "node:test";
import assert from "node:assert/strict";
import { cpSync, mkdirSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { createHash } from "node:crypto";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { launchWithProfile, serve, waitForScene, webDir } from "./support.mjs";
import { phoneOptions } from "./phone.mjs";

// The page's files that the worker in `dir` keeps (the build lists them in it, with their hashes).
const keptIn = (dir) => Object.keys(JSON.parse(/const files = (\{[^}]*\})/.exec(readFileSync(join(dir, "sw.js"), "utf8"))[1]
  .replace(/,\s*\}$/, "}")));

// The files a host serves: the worker and those it keeps.
function hostCopy() {
  const dir = mkdtempSync(join(tmpdir(), "wedding-web-host-"));
  for (const name of [...keptIn(webDir), "sw.js"]) {
    mkdirSync(dirname(join(dir, name)), { recursive: true });
    cpSync(join(webDir, name), join(dir, name));
  }
  return dir;
}

// A new build of the page on the host: index.html changed, the worker given a new version and,
// unless the upload is only half done, index.html's new hash.
function newBuild(dir, { whole }) {
  const page = readFileSync(join(dir, "index.html"), "utf8").replace("<title>", "<!-- build 2 --><title>");
  writeFileSync(join(dir, "index.html"), page);
  const hash = createHash("sha256").update(page).digest("hex");
  let worker = readFileSync(join(dir, "sw.js"), "utf8").replace(/const version = "([0-9a-f]+)"/, 'const version = "$1b2"');
  if (whole) worker = worker.replace(/("index\.html": ")[0-9a-f]+"/, `$1${hash}"`);
  writeFileSync(join(dir, "sw.js"), worker);
}

// The worker's update: "installed" (waiting for the old page to close), "redundant" (refused), ...
const update = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update().catch(() => {});
  const worker = registration.installing || registration.waiting;
  if (!worker) return "none";
  const settled = () => ["installed", "activated", "redundant"].includes(worker.state);
  if (!settled()) await new Promise((ok) => worker.addEventListener("statechange", () => settled() && ok()));
  return worker.state;
});

const caches = (page) => page.evaluate(() => window.caches.keys());
const second = (page) => page.evaluate(() => document.documentElement.outerHTML.includes("build 2"));

test("installable, offline after one visit, a new build whole or not at all", async () => {
  const dir = hostCopy();
  const server = await serve(dir);
  const context = await launchWithProfile(mkdtempSync(join(tmpdir(), "wedding-web-profile-")), phoneOptions());
  try {
    let page = context.pages()[0] || (await context.newPage());
    await page.goto(`${server.url}?trace`);
    await waitForScene(page, "MainMenu");
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await context.newCDPSession(page);
    assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
    const first = await caches(page);
    assert.equal(first.length, 1);
    // Every file of the page's own that it fetched is one the worker keeps (a package the build wrote
    // but did not name would leave a level that no offline visit can play).
    const kept = keptIn(dir);
    const fetched = await page.evaluate(() => performance.getEntriesByType("resource").map((e) => e.name)
      .filter((url) => url.startsWith(location.origin)).map((url) => new URL(url).pathname.slice(1)));
    assert.ok(fetched.length > 3, fetched.join(" "));
    assert.deepEqual(fetched.filter((name) => name !== "sw.js" && !kept.includes(name)), []);

    newBuild(dir, { whole: false });
    assert.equal(await update(page), "redundant", "a half-uploaded build is refused");
    assert.deepEqual(await caches(page), first);

    newBuild(dir, { whole: true });
    assert.equal(await update(page), "installed");
    assert.equal(await second(page), false, "the open page keeps its build");
    // Closed: the new worker takes over as soon as the browser sees no page of the old one.
    await page.close();
    page = await context.newPage();
    await page.waitForTimeout(500);
    await page.goto(`${server.url}?trace`);
    assert.ok(await second(page), "the next visit has the new build");
    await waitForScene(page, "MainMenu");
    const now = await caches(page);
    assert.equal(now.length, 1);
    assert.notDeepEqual(now, first);

    server.close();
    await page.reload();
    await waitForScene(page, "MainMenu");
    assert.ok(await second(page));
  } finally {
    await context.close();
    server.close();
  }
});

// A site that serves two builds at two addresses (the game and its next version): a visit to one
// keeps the other's offline copy, and each plays with the server gone.
test("two builds on one site each keep their offline copy", async () => {
  const site = mkdtempSync(join(tmpdir(), "wedding-web-site-"));
  for (const address of ["game", "next"]) cpSync(hostCopy(), join(site, address), { recursive: true });
  newBuild(join(site, "next"), { whole: true });
  const server = await serve(site);
  const context = await launchWithProfile(mkdtempSync(join(tmpdir(), "wedding-web-profile-")), phoneOptions());
  try {
    const page = context.pages()[0] || (await context.newPage());
    for (const address of ["game", "next"]) {
      await page.goto(`${server.url}${address}/?trace`);
      await waitForScene(page, "MainMenu");
      await page.evaluate(() => navigator.serviceWorker.ready);
    }
    assert.equal((await caches(page)).length, 2, "each copy keeps its own cache");
    server.close();
    for (const address of ["game", "next"]) {
      await page.goto(`${server.url}${address}/?trace`);
      await waitForScene(page, "MainMenu");
      assert.equal(await second(page), address === "next", `${address} plays its own build offline`);
    }
  } finally {
    await context.close();
    server.close();
  }
});
