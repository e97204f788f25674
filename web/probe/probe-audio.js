// Node has no Web Audio: this stands in for the little of it that SDL's
// browser audio driver uses (an AudioContext at 44.1 kHz and a script
// processor whose onaudioprocess it fills), so the probe can run SDL's audio
// callback itself and keep what the mixer sends out.
globalThis.document ??= { getElementById: () => null, addEventListener() {} };
globalThis.navigator ??= {};
globalThis.AudioContext ??= class {
  constructor() {
    this.sampleRate = 44100;
    this.state = "running";
    this.destination = {};
  }
  createScriptProcessor(frames, inputs, outputs) {
    Module.audioNode = { frames, outputs, connect() {}, disconnect() {} };
    return Module.audioNode;
  }
  resume() {}
  close() {}
};

Module.pullAudio = (frames, out) => {
  const node = Module.audioNode;
  if (!node || !node.onaudioprocess) return 0;
  const left = new Float32Array(frames);
  for (let at = 0; at < frames; at += node.frames) {
    const channels = Array.from({ length: node.outputs }, () => new Float32Array(node.frames));
    node.onaudioprocess({ outputBuffer: { numberOfChannels: node.outputs, getChannelData: (c) => channels[c] } });
    left.set(channels[0].subarray(0, Math.min(node.frames, frames - at)), at);
  }
  require("fs").writeFileSync(out, Buffer.from(left.buffer));
  return 1;
};
