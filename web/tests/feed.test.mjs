// The promotion feed in the browser: the same client on fetch. The sample
// feed (tools/promo-feed) served from another site than the page, which
// allows the page in (CORS): its documents are asked for, its pictures land
// in the player's folder under their fixed names, and the settings say so.
import { test } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import { launch, root, serve, traceEvents } from "./support.mjs";

test("the promotion feed comes through the browser's fetch", async () => {
  const page_ = await serve();
  const feed = await serve(join(root, "tools/promo-feed"), { "Access-Control-Allow-Origin": "*" });
  const browser = await launch();
  try {
    const page = await browser.newPage();
    const server = feed.url.replace(/\/$/, "");
    await page.goto(`${page_.url}?trace&promo-server=${encodeURIComponent(server)}` +
      `&more-apps-url=${encodeURIComponent(server + "/PromoApps/MoreApps.xml")}`);
    const until = Date.now() + 30000;
    let events = [];
    while (Date.now() < until) {
      events = await traceEvents(page);
      if (events.some((e) => e.ev === "setting" && e.key === "downloadBigBanner" && e.value === true)) break;
      await page.waitForTimeout(200);
    }
    assert.ok(events.some((e) => e.ev === "http" && e.url === `${server}/PromoApps/FullScreenAds.xml`));
    assert.ok(events.some((e) => e.ev === "setting" && e.key === "downloadBigBanner" && e.value === true),
      "the banner's picture arrived");
    const files = await page.evaluate(() => window.FS.readdir("/data"));
    for (const name of ["gameName0.jpg", "moregameName0.jpg"]) assert.ok(files.includes(name), `${name} in ${files}`);
    assert.ok(!files.some((f) => f.includes(".part")), "no half-written picture left");
  } finally {
    await browser.close();
    page_.close();
    feed.close();
  }
});
