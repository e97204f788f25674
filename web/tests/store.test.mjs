// The player's folder in the browser: IndexedDB holds the settings store as
// a whole database (nothing left in a journal beside it), a damaged one is
// moved aside at the next visit and the game starts afresh, and a browser
// without IndexedDB plays all the same, in memory, saying so in one line.
import { test } from "node:test";
import assert from "node:assert/strict";
import { launch, serve, traceEvents, waitForScene } from "./support.mjs";
import { troubles } from "./phone.mjs";

// What IndexedDB holds of the player's folder: each file's size, and whether it holds `text`.
const stored = (page, text) => page.evaluate((needle) => new Promise((ok, fail) => {
  const request = indexedDB.open("/data");
  request.onerror = () => fail(request.error);
  request.onsuccess = () => {
    const files = {};
    const cursor = request.result.transaction("FILE_DATA").objectStore("FILE_DATA").openCursor();
    cursor.onsuccess = () => {
      const c = cursor.result;
      if (!c) {
        request.result.close();
        ok(files);
        return;
      }
      const bytes = c.value.contents;
      if (bytes) files[c.key] = { size: bytes.length, holds: new TextDecoder("latin1").decode(bytes).includes(needle) };
      c.continue();
    };
  };
}), text);

const flushed = (page) => page.waitForFunction(() => !window.Module.weddingSync.running && !window.Module.weddingSync.again);

test("IndexedDB holds the whole settings store, and a damaged one is moved aside", async () => {
  const server = await serve();
  const browser = await launch();
  try {
    const page = await (await browser.newContext()).newPage();
    await page.goto(`${server.url}?trace`);
    await waitForScene(page, "MainMenu");
    const installId = await page.evaluate(() => window.Module.setting("hostInstallId"));
    let files = {};
    for (let tries = 0; tries < 50 && !files["/data/settings.db"]?.holds; tries++) {
      await flushed(page);
      files = await stored(page, installId);
      await page.waitForTimeout(100);
    }
    assert.ok(files["/data/settings.db"]?.holds, "the stored database holds the install id itself");
    assert.equal(files["/data/settings.db-wal"]?.size || 0, 0, "no values left in a stored journal");

    // Damaged in IndexedDB (a write cut short): the next visit moves it aside and starts afresh.
    await page.evaluate(() => {
      window.FS.writeFile("/data/settings.db", new Uint8Array(8192).fill(0x5a));
      window.Module.persistFiles();
    });
    await flushed(page);
    await page.reload();
    await waitForScene(page, "MainMenu");
    const said = (await traceEvents(page)).filter((e) => e.ev === "log" && /^settings: \/data\/settings\.db /.test(e.text));
    assert.match(said.map((e) => e.text).join("\n"), /is unusable .*; moved to \/data\/settings\.db\..*\.corrupt, starting from defaults/);
    assert.ok((await page.evaluate(() => window.FS.readdir("/data"))).some((f) => /^settings\.db\..*\.corrupt$/.test(f)));
    assert.notEqual(await page.evaluate(() => window.Module.setting("hostInstallId")), installId);
  } finally {
    await browser.close();
    server.close();
  }
});

test("without IndexedDB the game plays in memory", async () => {
  const server = await serve();
  const browser = await launch();
  try {
    const page = await (await browser.newContext()).newPage();
    await page.addInitScript(() => Object.defineProperty(window, "indexedDB", { value: undefined }));
    const warnings = troubles(page);
    const lines = [];
    page.on("console", (m) => lines.push(m.text()));
    await page.goto(`${server.url}?trace`);
    await waitForScene(page, "MainMenu");
    assert.match(await page.evaluate(() => window.Module.setting("hostInstallId")), /^[0-9a-f]{32}$/);
    assert.equal(lines.filter((l) => /IndexedDB/.test(l)).length, 1, lines.join("\n"));
    assert.deepEqual(warnings, []);
  } finally {
    await browser.close();
    server.close();
  }
});
