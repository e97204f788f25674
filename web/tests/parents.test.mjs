// A parent on a phone, by touch alone: the padlock held, the numbers shown
// touched in their order, the corner; a level started from its picture and a
// photo taken there; the photo in the album, downloaded from the corner's
// strip; all sound off chosen. And the corner's pictures, which come behind
// the menu's first frame, waited for when the gate is quicker.
import { test } from "node:test";
import assert from "node:assert/strict";
import { barShown, holding, launch, serve, traceEvents, waitForGameTime } from "./support.mjs";
import { phoneOptions } from "./phone.mjs";

// A parent's touches on the page, as a phone gives them.
function parent(page, cdp) {
  const at = async (name) => {
    const point = await page.evaluate((n) => window.Module.nodeOnPage(n), name);
    assert.ok(point, `${name} is on the page`);
    return point;
  };
  const touch = async (name) => {
    const { x, y } = await at(name);
    await page.touchscreen.tap(x, y);
    await waitForGameTime(page, 0.3);
  };
  const scenes = async (name) => (await traceEvents(page)).filter((e) => e.ev === "scene" && e.name === name).length;
  const sceneComes = async (name, before) => {
    for (let tries = 0; tries < 200 && (await scenes(name)) <= before; tries++) await page.waitForTimeout(100);
    assert.ok((await scenes(name)) > before, `${name} came`);
  };
  // The three numbers asked, in their order on the card (left to right).
  const askedNumbers = async () => {
    const asked = [];
    for (let n = 1; n <= 9; n++) {
      const point = await page.evaluate((name) => window.Module.nodeOnPage(name), `gateAsked${n}`);
      if (point) asked.push({ n, x: point.x });
    }
    return asked.sort((a, b) => a.x - b.x);
  };
  // The padlock held until the card shows (three seconds of the game's time), then the numbers
  // asked touched in their order.
  const passGate = async () => {
    const { x, y } = await at("parentsButton");
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
    await waitForGameTime(page, 3);
    for (let tries = 0; tries < 100 && !(await askedNumbers()).length; tries++) await page.waitForTimeout(100);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await waitForGameTime(page, 0.3);
    const asked = await askedNumbers();
    assert.equal(asked.length, 3, "three numbers are asked");
    for (const { n } of asked) await touch(`gateKey${n}`);
  };
  const openCorner = async () => {
    const before = await scenes("ParentsCorner");
    await passGate();
    await sceneComes("ParentsCorner", before);
    await waitForGameTime(page, 0.8);
  };
  return { touch, scenes, sceneComes, passGate, openCorner };
}

test("a parent's corner by touch on a phone", async () => {
  const server = await serve();
  const browser = await launch();
  try {
    const context = await browser.newContext({ ...phoneOptions(), acceptDownloads: true });
    const page = await context.newPage();
    const { touch, scenes, sceneComes, openCorner } = parent(page, await context.newCDPSession(page));

    await page.goto(`${server.url}?trace`);
    await sceneComes("MainMenu", 0);
    await waitForGameTime(page, 3.5); // the menu's intro
    await openCorner();

    // The make-up from its picture; its camera shows from the start (once the ad overlay has gone).
    await touch("level4");
    await sceneComes("GamePlaySceneMakeUp", 0);
    await waitForGameTime(page, 6.5);
    await touch("frameCamera");
    for (const end = Date.now() + 30000; Date.now() < end && !(await traceEvents(page)).some((e) => e.ev === "capture");)
      await page.waitForTimeout(100);
    assert.ok((await traceEvents(page)).some((e) => e.ev === "capture" && e.ok === true), "the photo was taken");
    await waitForGameTime(page, 0.5);
    const menus = await scenes("MainMenu");
    await touch("frameHome");
    await sceneComes("MainMenu", menus);
    await waitForGameTime(page, 3.5);

    // The photo is in the album: its share button downloads it, named for when it was taken
    // (the album file's own moment), not for now.
    await openCorner();
    const download = page.waitForEvent("download");
    await touch("share0");
    const album = await page.evaluate(() => window.FS.readdir("/data/album").filter((n) => n.startsWith("photo-")));
    assert.equal(album.length, 1);
    assert.equal((await download).suggestedFilename(), `wedding-${album[0]}`);

    await touch("soundNone");
    assert.equal(await page.evaluate(() => window.Module.setting("parentsAllSoundOff")), "true");
  } finally {
    await browser.close();
    server.close();
  }
});

// Its pictures come right behind the menu's first frame: a parent quicker than they are
// (the padlock held before they came) waits for them under the loading bar.
test("the corner waits for its pictures under the bar, then opens", async () => {
  const server = await holding("parents");
  const browser = await launch();
  try {
    const context = await browser.newContext(phoneOptions());
    const page = await context.newPage();
    const { scenes, sceneComes, passGate } = parent(page, await context.newCDPSession(page));
    await page.goto(`${server.url}?trace`);
    await sceneComes("MainMenu", 0);
    await waitForGameTime(page, 3.5); // the menu's intro
    await passGate(); // the gate's own pictures came with the menu's
    await sceneComes("FilesComing", 0);
    await waitForGameTime(page, 0.5);
    assert.equal(await scenes("ParentsCorner"), 0);
    assert.equal(await barShown(page), true, "the bar while the corner's pictures come");

    server.release();
    await sceneComes("ParentsCorner", 0);
    assert.equal(await barShown(page), false);
    await waitForGameTime(page, 0.8);
    assert.deepEqual((await traceEvents(page)).filter((e) => e.ev === "missing"), [], "every picture there");
  } finally {
    await browser.close();
    server.close();
  }
});
