// The headless autoplay inside the page plays the same story as the desktop
// build: for the same seed the two traces are the same, event for event, but
// for what differs by platform on purpose (the data folder's path, the random
// install id, the host's and the offscreen surface's own log lines).
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { execFileSync } from "node:child_process";
import { launch, serve, traceEvents, root, outDir } from "./support.mjs";

const seed = "4";

function comparable(events, dataDir) {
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

test("the page's headless autoplay gives the desktop's trace for the same seed", async () => {
  const dir = mkdtempSync(join(tmpdir(), "wedding-web-trace-"));
  const native = process.env.WEDDING_NATIVE || join(root, "build/release/wedding");
  execFileSync(native, ["--headless", "--autoplay", "--strict-assets", "--seed", seed, "--data-dir", join(dir, "data"),
    "--trace", join(dir, "native.jsonl")], { stdio: ["ignore", "ignore", "ignore"] });
  const nativeEvents = readFileSync(join(dir, "native.jsonl"), "utf8").split("\n").filter(Boolean).map((l) => JSON.parse(l));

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
    assert.deepEqual(comparable(webEvents, "/data/"), comparable(nativeEvents, join(dir, "data") + "/"));
  } finally {
    await browser.close();
    server.close();
  }
});
