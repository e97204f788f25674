// The headless autoplay inside the page plays the same story as the desktop
// build: for the same seed the two traces are the same, event for event, but
// for what differs by platform on purpose (the data folder's path, the random
// install id, the host's and the offscreen surface's own log lines).
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { comparable, launch, nativeTrace, outDir, serve, traceEvents } from "./support.mjs";

const seed = "4";

test("the page's headless autoplay gives the desktop's trace for the same seed", async () => {
  const native = nativeTrace(seed);

  const server = await serve();
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.goto(`${server.url}?headless&autoplay&strict-assets&trace&seed=${seed}`);
    await page.waitForFunction(() => window.Module && window.Module.exitStatus !== undefined, null, { timeout: 300000 });
    assert.equal(await page.evaluate(() => window.Module.exitStatus), 0);
    const webEvents = await traceEvents(page);
    mkdirSync(outDir, { recursive: true });
    writeFileSync(join(outDir, "web-trace.jsonl"), webEvents.map((e) => JSON.stringify(e)).join("\n") + "\n");
    assert.ok(webEvents.some((e) => e.ev === "scene" && e.name === "GamePlaySceneWedding"), "the story reached the wedding");
    assert.deepEqual(comparable(webEvents, "/data/"), comparable(native.events, native.dataDir));
  } finally {
    await browser.close();
    server.close();
  }
});
