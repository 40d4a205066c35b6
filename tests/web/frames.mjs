// A camera's video of QR codes held up as phones are held up to a laptop's camera: each code
// turned a few degrees, small or large, off the middle, on a room's grey with a camera's noise,
// in frames of grey alone, and the video written as a Y4M file, which Chromium's fake camera
// plays; and, for engines that play no file as their camera, a canvas's stream of the same codes
// in its place. The same frames serve the page's tests and its benchmark.
import { createRequire } from 'node:module';

const qrcode = createRequire(import.meta.url)('qrcode-generator');

// The dark modules of `text`'s code, with its quiet zone of four: a function of row and column.
export function modules(text) {
  const qr = qrcode(0, 'M');
  qr.addData(text);
  qr.make();
  const count = qr.getModuleCount();
  return {
    side: count + 8,
    dark: (r, c) => r >= 4 && c >= 4 && r < count + 4 && c < count + 4 && qr.isDark(r - 4, c - 4),
  };
}

// A pseudo-random sequence from `seed`, the same each time.
function random(seed) {
  let s = seed >>> 0 || 1;
  return () => {
    s ^= s << 13;
    s ^= s >>> 17;
    s ^= s << 5;
    return (s >>> 0) / 4294967296;
  };
}

// One frame, `width` by `height` grey levels: the code of `text` (or none), `size` pixels wide,
// turned `angle` degrees about its middle at (`x`, `y`) as shares of the frame, with noise of
// up to `noise` levels either way.
export function frame({
  width,
  height,
  text = null,
  size = 300,
  angle = 0,
  x = 0.5,
  y = 0.5,
  noise = 12,
  seed = 1,
}) {
  const grey = new Uint8Array(width * height);
  const next = random(seed);
  const code = text === null ? null : modules(text);
  const [cos, sin] = [Math.cos((-angle * Math.PI) / 180), Math.sin((-angle * Math.PI) / 180)];
  const [cx, cy] = [x * width, y * height];
  const unit = code ? size / code.side : 1;
  for (let py = 0; py < height; py++) {
    for (let px = 0; px < width; px++) {
      // The room: a soft light from the top left.
      let level = 110 + (40 * (width - px)) / width + (30 * (height - py)) / height;
      if (code) {
        const dx = px - cx;
        const dy = py - cy;
        const u = (dx * cos - dy * sin) / unit + code.side / 2;
        const v = (dx * sin + dy * cos) / unit + code.side / 2;
        if (u >= 0 && v >= 0 && u < code.side && v < code.side) {
          level = code.dark(Math.floor(v), Math.floor(u)) ? 35 : 225;
        }
      }
      level += (next() * 2 - 1) * noise;
      grey[py * width + px] = Math.max(0, Math.min(255, Math.round(level)));
    }
  }
  return grey;
}

// Frames as a Y4M video at `fps`, grey: each frame's luma, and its chroma at the middle.
export function y4m(frames, width, height, fps = 15) {
  const chroma = Buffer.alloc((width / 2) * (height / 2) * 2, 128);
  const parts = [Buffer.from(`YUV4MPEG2 W${width} H${height} F${fps}:1 Ip A1:1 C420jpeg\n`)];
  for (const grey of frames) parts.push(Buffer.from('FRAME\n'), Buffer.from(grey), chroma);
  return Buffer.concat(parts);
}

// The frames of codes held up one after another, each for `hold` frames with `gap` frames of the
// room alone between: `codes`, each `{ text, size, angle, x, y }`, at `width` by `height`.
export function held(codes, { width, height, hold = 12, gap = 8, noise = 12 }) {
  const frames = [];
  let seed = 1;
  for (const code of codes) {
    for (let k = 0; k < gap; k++) frames.push(frame({ width, height, noise, seed: seed++ }));
    for (let k = 0; k < hold; k++) {
      // Held by a hand: it sways a little from frame to frame.
      const sway = Math.sin(k / 2);
      frames.push(
        frame({
          width,
          height,
          noise,
          seed: seed++,
          ...code,
          angle: code.angle + sway,
          x: code.x + sway / 200,
        }),
      );
    }
  }
  return frames;
}

// A code's modules as the page's stand-in camera draws them: a string of 0 and 1 a row.
export function rows(text) {
  const { side, dark } = modules(text);
  return Array.from({ length: side }, (_, r) =>
    Array.from({ length: side }, (_, c) => (dark(r, c) ? '1' : '0')).join(''),
  );
}

// In place of a camera, a canvas's stream that shows the same codes as the video: each code's
// modules drawn turned and placed as the video has them, held for `hold` frames with `gap`
// frames of the room alone between.
export function standin({ codes, width, height, fps, hold, gap }) {
  const canvas = Object.assign(document.createElement('canvas'), { width, height });
  const g = canvas.getContext('2d');
  let step = 0;
  const draw = () => {
    const at = step++ % (codes.length * (hold + gap));
    const code = codes[Math.floor(at / (hold + gap))];
    g.fillStyle = '#8c8c8c';
    g.fillRect(0, 0, width, height);
    if (at % (hold + gap) < gap) return;
    const unit = code.size / code.rows.length;
    g.save();
    g.translate(code.x * width, code.y * height);
    g.rotate((code.angle * Math.PI) / 180);
    g.translate(-code.size / 2, -code.size / 2);
    g.fillStyle = '#e1e1e1';
    g.fillRect(0, 0, code.size, code.size);
    g.fillStyle = '#232323';
    code.rows.forEach((row, r) => {
      for (let c = 0; c < row.length; c++) {
        if (row[c] === '1') g.fillRect(c * unit, r * unit, unit + 0.5, unit + 0.5);
      }
    });
    g.restore();
  };
  draw();
  setInterval(draw, 1000 / fps);
  const devices = navigator.mediaDevices ?? {};
  Object.defineProperty(navigator, 'mediaDevices', { configurable: true, value: devices });
  devices.getUserMedia = async () => canvas.captureStream(fps);
  devices.enumerateDevices = async () => [
    { kind: 'videoinput', deviceId: 'canvas', label: 'A canvas' },
  ];
}
