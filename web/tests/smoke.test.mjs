// The game in a browser window as a player meets it: sound only after the
// first touch (the browser's autoplay rule), the sound button silencing it,
// play leading into the tailor shop;
// then a second launch with the same browser profile finds what the first
// one stored (IndexedDB), and a photo is taken, then offered as a download
// when the player saves it.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, mkdirSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  PNG_MAGIC, comparePictures, launchWithProfile, loudest, outDir, serve, tapAudio, tapNode, traceEvents, waitForGameTime, waitForScene,
} from "./support.mjs";

const silence = 0.001; // the loudest sample of a silent page is 0; music peaks near 0.3

test("a player's first visit and the next one", async () => {
  mkdirSync(outDir, { recursive: true });
  const profile = mkdtempSync(join(tmpdir(), "wedding-web-profile-"));
  const server = await serve();
  // A browser on the profile, at the page: a first visit, then the next one.
  const visit = async (query) => {
    const browser = await launchWithProfile(profile);
    const page = browser.pages()[0] || (await browser.newPage());
    await tapAudio(page);
    await page.goto(`${server.url}${query}`);
    return { browser, page };
  };
  let installId;
  try {
    const { browser, page } = await visit("?trace");
    await waitForScene(page, "MainMenu");
    await waitForGameTime(page, 3.5); // the menu's intro
    assert.ok((await loudest(page, 500)) < silence, "no sound before the first touch");

    // The first touch: the title (it only wiggles) lets the music start.
    await tapNode(page, "title");
    const music = await loudest(page, 1500);
    assert.ok(music > 0.01, `music after the first touch (peak ${music})`);

    // The sound button (the menu's, at 770, 45; its first press turns sound off): silence after it.
    const box = await page.locator("#canvas").boundingBox();
    await page.mouse.click(box.x + (770 / 960) * box.width, box.y + (1 - 45 / 640) * box.height);
    // The music loops for ever: a silent second within a few (a voice may be ending) is the button's.
    let quiet = false;
    for (let tries = 0; tries < 6 && !quiet; tries++) quiet = (await loudest(page, 1000)) < silence;
    assert.ok(quiet, "silence after the sound button");
    assert.equal(await page.evaluate(() => window.Module.setting("soundState")), "false");

    const menuShot = await page.screenshot({ path: join(outDir, "main-menu.png") });
    await tapNode(page, "playBtn");
    await waitForScene(page, "GamePlaySceneShopping");
    await waitForGameTime(page, 3);
    const shopShot = await page.screenshot({ path: join(outDir, "tailor-shop.png") });
    const shop = await comparePictures(page, shopShot, menuShot);
    assert.ok(shop.colours > 50, "the tailor shop shows (not a blank page)");
    assert.ok(shop.changed > 0.3, `the tailor shop is not the menu (${shop.changed} of the pixels changed)`);

    installId = await page.evaluate(() => window.Module.setting("hostInstallId"));
    assert.match(installId, /^[0-9a-f]{32}$/);
    await page.waitForFunction(() => !window.Module.weddingSync || !window.Module.weddingSync.running);
    await browser.close();
  } catch (error) {
    server.close();
    throw error;
  }

  // The same profile again, at the same address (IndexedDB is kept per site): the sound button's
  // choice and the install id were kept.
  try {
    const { browser, page } = await visit("?trace");
    await waitForScene(page, "MainMenu");
    assert.equal(await page.evaluate(() => window.Module.setting("soundState")), "false");
    assert.equal(await page.evaluate(() => window.Module.setting("hostInstallId")), installId);
    // Sound off is the music off (voices and effects still speak): no music this time.
    await waitForGameTime(page, 3.5);
    assert.deepEqual((await traceEvents(page)).filter((e) => e.ev === "music"), []);

    // The photo, from the ceremony, where it comes first: the autoplay dresses the groom, takes
    // it and presses the popup's save. It is written in the data folder under the game's name at
    // the capture, and offered as a download, under a name of its own, only at the save.
    const downloads = [];
    page.on("download", (d) => downloads.push(d));
    const saved = page.waitForEvent("download", { timeout: 90000 });
    await page.goto(`${server.url}?trace&level=5&autoplay`);
    await page.waitForFunction(() => /"ev":"capture"/.test(window.Module.trace && window.Module.trace()), null,
      { timeout: 90000, polling: 100 });
    assert.equal(downloads.length, 0, "nothing offered at the capture");
    const captures = (await traceEvents(page)).filter((e) => e.ev === "capture");
    assert.deepEqual(captures.map((e) => [e.file, e.ok]), [["/data/GalleryImageName.png", true]]);
    const photo = await saved;
    assert.match(photo.suggestedFilename(), /^wedding-photo-\d{4}-\d\d-\d\d-\d{6}\.png$/);
    const photoPath = join(outDir, "photo.png");
    await photo.saveAs(photoPath);
    assert.deepEqual([...readFileSync(photoPath).subarray(0, 8)], PNG_MAGIC);
    // Another one in the same second takes a name of its own.
    const again = await page.evaluate(() => window.Module.offerDownload("/data/GalleryImageName.png"));
    assert.notEqual(again, photo.suggestedFilename());
    await browser.close();
  } finally {
    server.close();
  }
});
