// A phone for the browser tests: 844 x 390 CSS pixels held sideways (390 x
// 844 upright), three screen pixels to a CSS pixel, a touch screen, a mobile
// browser; and the page hidden or shown as a phone's home button does it
// (headless Chromium never hides a page, so its visibility is set by hand).
export const sideways = { width: 844, height: 390 };
export const upright = { width: 390, height: 844 };

export const phoneOptions = (viewport = sideways) => ({ viewport, deviceScaleFactor: 3, isMobile: true, hasTouch: true });

export function phone(browser, viewport = sideways) {
  return browser.newContext(phoneOptions(viewport));
}

export function setHidden(page, hidden) {
  return page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { value: h, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

// The console's warnings and errors but the browser's own (SDL's audio runs on a ScriptProcessorNode,
// which Chromium calls deprecated).
export function troubles(page) {
  const seen = [];
  page.on("console", (m) => {
    if ((m.type() === "warning" || m.type() === "error") && !/ScriptProcessorNode is deprecated/.test(m.text()))
      seen.push(m.text());
  });
  page.on("pageerror", (e) => seen.push(String(e)));
  return seen;
}
