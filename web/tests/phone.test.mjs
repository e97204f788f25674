// The game on a phone (web/tests/phone.mjs), under the HTML standard's rule
// of activation (support.mjs's tapAudio): silent until a finger's tap, music
// after it; drawn in the screen's own pixels, a finger landing where it
// touches; a hidden page silent and the game where it was; a palm resting on
// the picture not blocking the other hand's tap; full screen after the tap,
// and leaving it is the back key; held upright, a phone turning over the game
// until it is turned. No warning but the browser's own.
import { test } from "node:test";
import assert from "node:assert/strict";
import { launch, loudest, serve, tapAudio, traceEvents, waitForGameTime, waitForScene } from "./support.mjs";
import { phone, setHidden, sideways, troubles, upright } from "./phone.mjs";

const silence = 0.001;

const screen = (page) => page.evaluate(() => {
  const c = document.getElementById("canvas");
  return { width: c.width, height: c.height, css: c.getBoundingClientRect().width,
    turn: getComputedStyle(document.getElementById("turn")).display !== "none",
    fullScreen: !!document.fullscreenElement };
});

test("a phone: a finger's tap starts the sound, sharp, hidden, a resting palm, full screen, upright", async () => {
  const server = await serve();
  const browser = await launch();
  try {
    const page = await (await phone(browser)).newPage();
    const warnings = troubles(page);
    await tapAudio(page);
    await page.goto(`${server.url}?trace&record`);
    await waitForScene(page, "MainMenu");

    // Three pixels to a CSS pixel of the letterboxed canvas (585 x 390 on this phone).
    let shown = await screen(page);
    assert.deepEqual([shown.width, shown.height, shown.turn], [1755, 1170, false]);

    await waitForGameTime(page, 3.5); // the menu's intro
    assert.ok((await loudest(page, 500)) < silence, "no sound before the first touch");
    const title = await page.evaluate(() => window.Module.nodeOnPage("title"));
    await page.touchscreen.tap(title.x, title.y);
    const music = await loudest(page, 1500);
    assert.ok(music > 0.01, `music after a finger's tap (peak ${music})`);

    // The finger came down where the title is, to within a CSS pixel (1.64 of the game's units here).
    const [x, y] = (await page.evaluate(() => window.Module.ccall("wedding_locate", "string", ["string"], ["title"])))
      .split(" ").map(Number);
    const down = /^down (\S+) (\S+)$/m.exec(await page.evaluate(() => window.Module.recording()));
    assert.ok(down, "the tap was recorded");
    assert.ok(Math.abs(down[1] - x) <= 960 / 585 && Math.abs(down[2] - y) <= 960 / 585, `${down[0]} for ${x} ${y}`);

    // Hidden (the home button): silent; shown again: the music goes on, in the same scene.
    const scenes = (await traceEvents(page)).filter((e) => e.ev === "scene").length;
    await setHidden(page, true);
    await page.waitForTimeout(300);
    assert.ok((await loudest(page, 500)) < silence, "a hidden page is silent");
    await setHidden(page, false);
    assert.ok((await loudest(page, 1500)) > 0.01, "music again when shown");
    assert.equal((await traceEvents(page)).filter((e) => e.ev === "scene").length, scenes);

    // A palm resting on the picture, two touch points: after a moment at rest, the other hand's
    // tap on the sound button (770, 45) is the game's touch all the same.
    const cdp = await page.context().newCDPSession(page);
    const box = await page.locator("#canvas").boundingBox();
    const at = (x, y, id) => ({ x: box.x + (x / 960) * box.width, y: box.y + (1 - y / 640) * box.height, id });
    const palm = at(60, 320, 1), finger = at(770, 45, 2);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [palm] });
    await waitForGameTime(page, 0.8);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [palm, finger] });
    await waitForGameTime(page, 0.1);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [finger] });
    await waitForGameTime(page, 0.5);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await waitForGameTime(page, 0.5);
    const sound = (await traceEvents(page)).filter((e) => e.ev === "setting" && e.key === "soundState");
    assert.deepEqual(sound.map((e) => e.value), [false], "the sound button, beside a resting palm");

    // The tap asked for full screen; leaving it opens the quit dialog, as the back key does.
    assert.ok((await screen(page)).fullScreen, "full screen after the tap");
    await page.evaluate(() => document.exitFullscreen());
    await waitForGameTime(page, 1);
    const exits = (await traceEvents(page)).filter((e) => e.ev === "setting" && e.key === "exitVisible");
    assert.deepEqual(exits.map((e) => e.value), [false, true]);


    // Upright: the turn picture over the game, still sharp; turned back: gone.
    await page.setViewportSize(upright);
    await page.waitForTimeout(500);
    shown = await screen(page);
    assert.ok(shown.turn, "upright shows the turn picture");
    assert.equal(shown.width, Math.floor(shown.css * 3));
    // The drawn phone turns the way its arrow points: once turned, its top lies on the side of
    // the arrow's head (its home button on the other).
    const sides = await page.evaluate(() => {
      for (const a of document.getAnimations()) {
        a.pause();
        a.currentTime = 1700; // turned (50% to 85% of its 2.6 s)
      }
      const x = (el) => { const b = el.getBoundingClientRect(); return b.left + b.width / 2; };
      const middle = x(document.querySelector("#turn svg"));
      const found = { head: Math.sign(x(document.querySelector("#turn svg > path:nth-of-type(2)")) - middle),
        home: Math.sign(x(document.querySelector("#turn .phone circle")) - middle) };
      for (const a of document.getAnimations()) a.play();
      return found;
    });
    assert.equal(sides.head, -sides.home, "the arrow points where the phone's top goes");
    await page.setViewportSize(sideways);
    await page.waitForTimeout(500);
    assert.equal((await screen(page)).turn, false);

    assert.deepEqual(warnings, []);
  } finally {
    await browser.close();
    server.close();
  }
});
