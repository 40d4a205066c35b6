// The teacher's camera, reading the codes that students hold up to it: its picture in `video`,
// each frame read off the page's thread by the QR decoder that the page holds packed, in a
// worker of its own. Where the browser can, the frame itself is handed to the worker, which
// draws and reads it there; else the page copies it out of the video for the worker. What it
// reports: `started(cameras, camera)`, the cameras there are and the one that shows;
// `failed(why)`, why it cannot show ('insecure', 'refused', 'none', 'busy' or 'failed'); and
// `read(text)`, each code's text once while it stays in view, again once it has been out of view
// a while. Its camera is stopped, every track ended, when it is told to stop.
import { last, whole } from './unpack.js';

const gone = 1500; // ms out of view after which a code held up again is read again
const widest = 1280; // the frame read is no wider: a code held up fills enough of it

// Why a camera could not be had, from the error the browser gave.
function why(error) {
  if (error?.name === 'NotAllowedError' || error?.name === 'SecurityError') return 'refused';
  if (error?.name === 'NotFoundError' || error?.name === 'OverconstrainedError') return 'none';
  if (error?.name === 'NotReadableError' || error?.name === 'AbortError') return 'busy';
  return 'failed';
}

// Run in the decoder's worker, after the decoder's own code, and not here: a frame handed over
// drawn at the size asked, read, closed, and given to the decoder as the page's copies are. A
// frame it cannot draw is answered as unread and as failed, and the page copies the next itself.
function framereader() {
  const decode = self.onmessage;
  let canvas = null;
  self.onmessage = (event) => {
    const { frame, width, height } = event.data;
    if (!frame) return decode(event);
    try {
      if (canvas?.width !== width || canvas.height !== height) {
        canvas = new OffscreenCanvas(width, height);
      }
      const context = canvas.getContext('2d', { willReadFrequently: true });
      context.drawImage(frame, 0, 0, width, height);
      decode({ data: { id: 0, type: 'decode', data: context.getImageData(0, 0, width, height) } });
    } catch {
      self.postMessage({ id: 0, type: 'qrResult', data: null, failed: true });
    } finally {
      frame.close();
    }
  };
}

// The decoder's source with the frame reader after it, once, when first asked for.
let decoder = null;
function decoderworker() {
  decoder ??= URL.createObjectURL(
    new Blob([last('agepoll-decoder'), `;(${framereader})();`], {
      type: 'text/javascript',
    }),
  );
  return new Worker(decoder);
}

export function camera(video, { started, failed, read }) {
  const canvas = document.createElement('canvas');
  const context = canvas.getContext('2d', { willReadFrequently: true });
  let stream = null; // the camera's, while it shows
  let starts = 0; // each start's number: a start that a stop or a later start overtook is undone
  let worker = null;
  let busy = false; // a frame is being read
  let handed = false; // frames are handed to the worker as they are, not copied here
  let inview = { text: null, when: 0 }; // the code in view, and when it was last seen

  function resulted({ data }) {
    busy = false;
    if (data.failed) handed = false;
    if (data.type !== 'qrResult' || !data.data || !stream) return;
    const now = performance.now();
    const again = data.data === inview.text && now - inview.when < gone;
    inview = { text: data.data, when: now };
    if (!again) read(data.data);
  }

  // The next frame read where the last one is, at the pace that the decoder keeps.
  function frame() {
    if (!stream) return;
    if (!busy && video.readyState >= video.HAVE_CURRENT_DATA && video.videoWidth) {
      const scale = Math.min(1, widest / video.videoWidth);
      const width = Math.round(video.videoWidth * scale);
      const height = Math.round(video.videoHeight * scale);
      busy = true;
      try {
        if (handed) {
          const shown = new VideoFrame(video);
          worker.postMessage({ frame: shown, width, height }, [shown]);
        }
      } catch {
        handed = false; // a video that gives no frame of its own: copied here from now on
      }
      if (!handed) {
        canvas.width = width;
        canvas.height = height;
        context.drawImage(video, 0, 0, width, height);
        const { data } = context.getImageData(0, 0, width, height);
        worker.postMessage({ id: 0, type: 'decode', data: { data, width, height } }, [data.buffer]);
      }
    }
    (video.requestVideoFrameCallback?.bind(video) ?? requestAnimationFrame)(frame);
  }

  // The camera `id`, or the computer's own where none is chosen.
  async function start(id) {
    stop();
    const mine = ++starts;
    if (!window.isSecureContext) return failed('insecure');
    if (!navigator.mediaDevices?.getUserMedia) return failed('failed');
    await new Promise((done) => whole(done)); // the decoder, in the page's last bytes
    if (mine !== starts) return;
    let got;
    try {
      got = await navigator.mediaDevices.getUserMedia({
        audio: false,
        video: {
          ...(id ? { deviceId: { exact: id } } : { facingMode: 'user' }),
          width: { ideal: 1280 },
          height: { ideal: 720 },
        },
      });
    } catch (error) {
      if (mine === starts) failed(why(error));
      return;
    }
    if (mine !== starts) {
      for (const track of got.getTracks()) track.stop();
      return;
    }
    stream = got;
    video.srcObject = stream;
    video.play().catch(() => {}); // shown as the frames come, played or not
    worker ??= decoderworker();
    worker.onmessage = resulted;
    busy = false;
    handed = typeof VideoFrame === 'function' && typeof OffscreenCanvas === 'function';
    frame();
    const devices = await navigator.mediaDevices.enumerateDevices().catch(() => []);
    if (mine !== starts) return;
    const cameras = devices
      .filter((d) => d.kind === 'videoinput')
      .map((d) => ({ id: d.deviceId, label: d.label })); // unnamed: the view numbers it
    started(cameras, stream.getVideoTracks()[0]?.getSettings().deviceId ?? null);
  }

  // Every track ended, so that the camera's light goes off, and the decoder ended.
  function stop() {
    starts++;
    for (const track of stream?.getTracks() ?? []) track.stop();
    stream = null;
    video.srcObject = null;
    inview = { text: null, when: 0 };
    worker?.terminate();
    worker = null;
  }

  return { start, stop };
}

// A short sound for each student added, where the browser lets the page make one: made ready
// as the scanner opens, by the teacher's own press, as browsers let a page sound only so.
let sounding = null;
export function readysound() {
  try {
    sounding ??= new AudioContext();
    sounding.resume().catch(() => {});
  } catch {
    // no sound here: the words say it
  }
}
export function sound() {
  if (!sounding) return;
  const tone = sounding.createOscillator();
  const gain = sounding.createGain();
  gain.gain.setValueAtTime(0.2, sounding.currentTime);
  gain.gain.exponentialRampToValueAtTime(0.001, sounding.currentTime + 0.12);
  tone.frequency.value = 880;
  tone.connect(gain).connect(sounding.destination);
  tone.start();
  tone.stop(sounding.currentTime + 0.12);
}
