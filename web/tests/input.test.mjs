// The page's input as a phone or a keyboard gives it: a finger's tap is one
// touch (the mouse events a browser and SDL make up from it are dropped, so
// the sound button toggles once, not twice), the browser's back gesture and
// Escape are the back key (the quit dialog comes and goes), a finger on play
// starts the story.
import { test } from "node:test";
import assert from "node:assert/strict";
import { launch, serve, traceEvents, waitForGameTime, waitForScene } from "./support.mjs";

const settingWrites = async (page, key) =>
  (await traceEvents(page)).filter((e) => e.ev === "setting" && e.key === key).map((e) => e.value);

test("a finger taps once, back and Escape are the back key", async () => {
  const server = await serve();
  const browser = await launch();
  try {
    const context = await browser.newContext({ hasTouch: true, viewport: { width: 1200, height: 700 } });
    const page = await context.newPage();
    await page.goto(`${server.url}?trace`);
    await waitForScene(page, "MainMenu");
    await waitForGameTime(page, 3.5); // the menu's intro
    const box = await page.locator("#canvas").boundingBox();
    const at = (x, y) => [box.x + (x / 960) * box.width, box.y + (1 - y / 640) * box.height];

    // The menu's sound button (770, 45), one finger tap: sound off, written once.
    await page.touchscreen.tap(...at(770, 45));
    await waitForGameTime(page, 1);
    assert.deepEqual(await settingWrites(page, "soundState"), [false]);

    // The browser's back gesture opens the quit dialog; Escape closes it again.
    const before = (await settingWrites(page, "exitVisible")).length;
    await page.goBack();
    await waitForGameTime(page, 1);
    assert.deepEqual((await settingWrites(page, "exitVisible")).slice(before), [true]);
    assert.ok((await traceEvents(page)).some((e) => e.ev === "anim" && e.file === "exitMenu.csb" && e.name === "exitIn"));
    await page.keyboard.press("Escape");
    await waitForGameTime(page, 1);
    assert.deepEqual((await settingWrites(page, "exitVisible")).slice(before), [true, false]);

    // A finger on play: the tailor shop.
    const play = await page.evaluate(() => window.Module.nodeOnPage("playBtn"));
    await page.touchscreen.tap(play.x, play.y);
    await waitForScene(page, "GamePlaySceneShopping");
  } finally {
    await browser.close();
    server.close();
  }
});
