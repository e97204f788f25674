// The game's files come in packages (web/packages.txt, data/packages.json):
// the main menu's before the game starts, the others behind the first frame.
// Each level plays from its own packages and those it needs, every missing
// file an error; a level asked for before its package came waits on a blank
// screen under the loading bar, then starts; music that comes after the first
// touch starts when it comes.
import { test } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import {
  barShown, holding, launch, loudest, manifest, root, serve, tapAudio, tapNode, traceEvents, waitForGameTime, waitForScene,
  webDir,
} from "./support.mjs";


test("the packages hold the tree's files, each content once", () => {
  const { packages } = manifest();
  const bytes = new Map(packages.map((p) => [p.name, readFileSync(join(webDir, p.file))]));
  const places = new Map(); // "package:offset" -> the content's hash
  let files = 0;
  for (const p of packages)
    for (const [path, offset, size, holder] of p.files) {
      files++;
      const packed = bytes.get(holder || p.name).subarray(offset, offset + size);
      places.set(`${holder || p.name}:${offset}:${size}`, createHash("sha256").update(packed).digest("hex"));
      // The sounds go as their web copies (sounds.test.mjs hears them).
      if (!path.endsWith(".mp3")) assert.ok(packed.equals(readFileSync(join(root, path))), `${path} as packed`);
    }
  assert.ok(places.size < files, "files the same as others share their bytes");
  assert.equal(new Set(places.values()).size, places.size, "no content stored twice");
  const used = [...places.keys()].reduce((sum, key) => sum + Number(key.split(":")[2]), 0);
  assert.equal(used, [...bytes.values()].reduce((sum, b) => sum + b.length, 0), "no bytes stored for nothing");
});

test("each level plays from the main menu's packages and its own alone", async () => {
  const server = await serve();
  const browser = await launch();
  try {
    for (const level of manifest().levels.map((_, i) => i + 1)) {
      const page = await browser.newPage();
      const said = [];
      page.on("console", (m) => said.push(m.text()));
      // The headless story from this level on: its packages are put in place only when asked for.
      await page.goto(`${server.url}?headless&autoplay&strict-assets&level=${level}`);
      await page.waitForFunction(() => window.Module && window.Module.exitStatus !== undefined, null, { timeout: 120000 });
      const status = await page.evaluate(() => window.Module.exitStatus);
      assert.equal(status, 0, `level ${level}: ${said.filter((l) => /missing|autoplay: failed/.test(l)).join("; ")}`);
      await page.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
});

test("a level asked for before its files came waits under the bar, then starts", async () => {
  const server = await holding(manifest().levels[0]); // the tailor shop's
  const browser = await launch();
  try {
    const page = await browser.newPage();
    const said = [];
    page.on("console", (m) => said.push(m.text()));
    // The autoplay presses play as a child would, and takes the wait for a pause between screens.
    await page.goto(`${server.url}?trace&autoplay`);
    await waitForScene(page, "MainMenu");
    assert.equal(await barShown(page), false, "no bar over the menu");
    await waitForScene(page, "FilesComing");
    // Longer than the autoplay waits for a next screen (10 s): a pause does not count.
    await waitForGameTime(page, 11);
    const scenes = (await traceEvents(page)).filter((e) => e.ev === "scene").map((e) => e.name);
    assert.deepEqual(scenes, ["MainMenu", "FilesComing"], "a blank screen, not the shop without its pictures");
    assert.equal(await barShown(page), true, "the bar while the shop's files come");

    server.release();
    await waitForScene(page, "GamePlaySceneShopping");
    assert.equal(await barShown(page), false);
    await waitForGameTime(page, 0.5);
    assert.ok(said.some((l) => l.startsWith("autoplay: GamePlaySceneShopping: ")), "the story went on in the shop");
    assert.deepEqual(said.filter((l) => l.startsWith("autoplay: failed")), []);
  } finally {
    await browser.close();
    server.close();
  }
});

// The packages behind the first frame come one at a time; one the game waits for goes to the
// front of the line with those it needs, and nothing else shares the line with them. The
// corner's pictures, first in line, are held, and the ceremony is asked for meanwhile (as the
// waiting screen asks, each frame); then the ceremony's own package is held.
test("a level asked for early comes before the packages in line ahead of it", async () => {
  const { levels, packages } = manifest();
  const ceremony = levels[levels.length - 1];
  const server = await holding("parents", ceremony);
  const browser = await launch();
  const fileOf = (name) => "/" + packages.find((p) => p.name === name).file;
  const fetched = () => server.requested.filter((path) => path.endsWith(".data"));
  const until = async (check) => {
    for (const end = Date.now() + 30000; !check() && Date.now() < end;) await new Promise((ok) => setTimeout(ok, 50));
    assert.ok(check());
  };
  try {
    const page = await browser.newPage();
    await page.goto(`${server.url}?trace`);
    await waitForScene(page, "MainMenu");
    await until(() => fetched().includes(fileOf("parents")));
    assert.equal(await page.evaluate((name) => window.weddingPage.load.ready(name), ceremony), false);
    assert.equal(await barShown(page), true, "the bar while the ceremony's files come");

    // The ceremony needs the levels' shared files and the venue's (what the child chose there).
    const first = ["menu", "parents", "levels", levels[2], ceremony];
    server.release("parents");
    await until(() => fetched().includes(fileOf(ceremony)));
    await page.waitForTimeout(300);
    assert.deepEqual(fetched(), first.map(fileOf), "what it needs first, and nothing beside it");

    server.release(ceremony);
    await page.waitForFunction((name) => window.weddingPage.load.ready(name), ceremony, { polling: 50, timeout: 30000 });
    assert.equal(await barShown(page), false);
    // (Then the offline copy fetches every file again.)
    await page.evaluate(() => window.weddingPage.load.everything);
    const rest = packages.map((p) => p.name).filter((n) => !first.includes(n));
    assert.deepEqual(fetched().slice(first.length, packages.length), rest.map(fileOf), "then the others in their order, each once");
  } finally {
    await browser.close();
    server.close();
  }
});

test("music that comes after the first touch starts when it comes", async () => {
  const server = await holding("music");
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await tapAudio(page);
    await page.goto(`${server.url}?trace`);
    await waitForScene(page, "MainMenu");
    // The first touch; the welcome the menu said meanwhile is heard now, then nothing.
    await tapNode(page, "title");
    await waitForGameTime(page, 2.5);
    assert.ok((await loudest(page, 1000)) < 0.001, "no music before its file came");
    assert.deepEqual((await traceEvents(page)).filter((e) => e.ev === "missing"), [], "on its way is not missing");

    server.release();
    const music = await loudest(page, 2500);
    assert.ok(music > 0.01, `music once it came (peak ${music})`);
  } finally {
    await browser.close();
    server.close();
  }
});
