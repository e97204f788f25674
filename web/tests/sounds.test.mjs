// The sounds as the browser build ships them (its packages hold Ogg Vorbis
// copies under the game's .mp3 names), through the browser build's own
// decoder and mixer: build/web/probe/sound-probe.js, the game's SDL_mixer
// backend as built for the web, run in node. As the desktop's sound tests:
// each sound as long as the one the asset build made (tools/assets/loudness.txt)
// and heard from its first milliseconds, and the music looping with no gap at
// the mixer's output.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { spawnSync } from "node:child_process";
import { root, webDir } from "./support.mjs";

const rate = 44100;

// The probe's output; on a failure its first complaint (node would quote the whole minified line).
function probe(...args) {
  const run = spawnSync("node", [join(webDir, "probe/sound-probe.js"), ...args], { encoding: "utf8" });
  if (run.status !== 0) throw new Error(`sound-probe ${args[0]}: ${(run.stderr || run.error || "").toString().slice(0, 400)}`);
  return run.stdout;
}

// Every sound of the packages written out under its own name, and the frames the asset build listed.
function shippedSounds() {
  const dir = mkdtempSync(join(tmpdir(), "wedding-web-sounds-"));
  const manifest = JSON.parse(readFileSync(join(webDir, "data/packages.json"), "utf8"));
  const bytes = new Map(manifest.packages.map((p) => [p.name, readFileSync(join(webDir, p.file))]));
  const sounds = [];
  for (const p of manifest.packages)
    for (const [path, offset, size, holder] of p.files) {
      if (!path.endsWith(".mp3")) continue;
      const file = join(dir, path);
      mkdirSync(dirname(file), { recursive: true });
      writeFileSync(file, bytes.get(holder || p.name).subarray(offset, offset + size));
      sounds.push({ name: path.replace(/^\/assets\//, ""), file });
    }
  const listed = new Map();
  for (const line of readFileSync(join(root, "tools/assets/loudness.txt"), "utf8").split("\n")) {
    const m = /^\s*\S+\s+\S+\s+\S+\s+(\d+)\s+(.+)$/.exec(line);
    if (m && !line.startsWith("#")) listed.set(m[2], Number(m[1]));
  }
  return { sounds, listed, dir };
}

test("every sound starts at once and is as long as the sound the build made", () => {
  const { sounds, listed } = shippedSounds();
  assert.ok(sounds.length > 50);
  const lines = probe("decode", ...sounds.map((s) => s.file)).trim().split("\n");
  assert.equal(lines.length, sounds.length);
  sounds.forEach((sound, i) => {
    const [frames, firstHeard] = lines[i].split(" ").map(Number);
    assert.equal(frames, listed.get(sound.name), `${sound.name}: frames`);
    assert.ok((firstHeard * 1000) / rate <= 10, `${sound.name}: ${((firstHeard * 1000) / rate).toFixed(1)} ms before it is heard`);
  });
});

test("the music loops with no gap at the mixer's output", () => {
  const { sounds, listed, dir } = shippedSounds();
  const bg = sounds.find((s) => s.name === "sounds/bg.mp3");
  const length = listed.get("sounds/bg.mp3");
  const out = join(dir, "out.f32");
  probe("loop", bg.file, String(length / rate + 3), out);
  const raw = readFileSync(out);
  const left = new Float32Array(raw.buffer, raw.byteOffset, raw.length / 4);
  let start = 0;
  while (start < left.length && left[start] === 0) start++;
  assert.ok(start < rate, "the music did not start");
  assert.ok(start + length + 2 * rate < left.length);
  let worst = 0;
  for (let k = 0; k < 2 * rate; k++) worst = Math.max(worst, Math.abs(left[start + length + k] - left[start + k]));
  assert.ok(worst < 1e-4, `the second pass does not start where the first ended (off by ${worst})`);
});
