// The page in the two other browser engines Debian ships, Firefox ESR and
// WebKitGTK (engines.mjs drives them): it loads and draws the main menu, a
// click on play starts the tailor shop and its sound (what the game hands the
// browser's audio output), the sound button's choice survives a reload, and
// the page's headless story gives the desktop's trace. Each prints when its
// menu came on a first visit over loopback.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import {
  comparable, comparePictures, nativeTrace, serve, tapNode, traceEvents, waitForGameTime, waitForScene,
} from "./support.mjs";
import { firefox, quietSpeakers, webkit } from "./engines.mjs";

let server, speakers, native;
before(async () => {
  server = await serve();
  speakers = await quietSpeakers();
  native = nativeTrace("4");
});
after(() => {
  server.close();
  speakers.stop();
});

async function until(page, fn, what, timeout = 120000) {
  for (const end = Date.now() + timeout; Date.now() < end; await page.waitForTimeout(100))
    if (await page.evaluate(fn)) return;
  throw new Error(`${what} never came`);
}

// From now on, the loudest sample the game hands the browser's audio output (SDL's audio callback).
const listen = (page) => page.evaluate(() => {
  const node = window.Module.SDL2.audio.scriptProcessorNode;
  const fill = node.onaudioprocess;
  window.heard = 0;
  node.onaudioprocess = (e) => {
    fill(e);
    for (const v of e.outputBuffer.getChannelData(0)) window.heard = Math.max(window.heard, Math.abs(v));
  };
});

// A first visit on its own fresh browser: when the menu's first frame comes (loopback).
async function firstVisit(open) {
  const page = await open(speakers.env);
  try {
    await page.goto(`${server.url}?trace`);
    await until(page, () => window.weddingPage.load.startedAt !== undefined, "the start");
    const at = await page.evaluate(() => window.weddingPage.load.startedAt);
    console.log(`${page.name} ${page.version}: the game started ${(at / 1000).toFixed(2)} s after the page was asked for, ` +
      "the menu's first frame right after (a first visit, loopback)");
  } finally {
    await page.close();
  }
}

for (const open of [firefox, webkit]) {
  test(`the page in ${open.name === "firefox" ? "Firefox ESR" : "WebKitGTK"}`, async () => {
    await firstVisit(open);
    const page = await open(speakers.env);
    try {
      // The headless story first, on the fresh profile the desktop's run also starts from.
      await page.goto(`${server.url}?headless&autoplay&strict-assets&trace&seed=4`);
      await until(page, () => window.Module && window.Module.exitStatus !== undefined, "the end of the headless story");
      assert.equal(await page.evaluate(() => window.Module.exitStatus), 0);
      assert.deepEqual(comparable(await traceEvents(page), "/data/"), comparable(native.events, native.dataDir));

      await page.goto(`${server.url}?trace`);
      await waitForScene(page, "MainMenu", 60000);
      await waitForGameTime(page, 2.5); // the menu's intro brings the play button in
      const menu = await page.screenshot();
      assert.ok((await comparePictures(page, menu, menu)).colours > 50, "the menu is drawn");

      await listen(page);
      await tapNode(page, "playBtn");
      await waitForScene(page, "GamePlaySceneShopping");
      await waitForGameTime(page, 1.5);
      const shop = await comparePictures(page, await page.screenshot(), menu);
      assert.ok(shop.changed > 0.3, `the tailor shop is drawn (${shop.changed} of the pixels changed)`);
      const heard = await page.evaluate(() => window.heard);
      assert.ok(heard > 0.01, `sound after the click (peak ${heard})`);

      // The sound button's choice (the menu's, at 770, 45: sound off) kept through a reload.
      await page.goto(`${server.url}?trace`);
      await waitForScene(page, "MainMenu");
      const box = await page.evaluate(() => window.Module.canvas.getBoundingClientRect().toJSON());
      await page.mouse.click(box.x + (770 / 960) * box.width, box.y + (1 - 45 / 640) * box.height);
      await until(page, () => window.Module.setting("soundState") === "false", "sound off");
      await until(page, () => !window.Module.weddingSync || !window.Module.weddingSync.running, "the write-back");
      await page.reload();
      await waitForScene(page, "MainMenu");
      assert.equal(await page.evaluate(() => window.Module.setting("soundState")), "false");
    } finally {
      await page.close();
    }
  });
}
