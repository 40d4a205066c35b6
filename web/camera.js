// The teacher's camera, reading the codes that students hold up to it: its picture in `video`,
// each frame read off the page's thread by the QR decoder that the page holds, in a worker of
// its own. What it reports: `started(cameras, camera)`, the cameras there are and the one that
// shows; `failed(why)`, why it cannot show ('insecure', 'refused', 'none', 'busy' or 'failed');
// and `read(text)`, each code's text once while it stays in view, again once it has been out of
// view a while. Its camera is stopped, every track ended, when it is told to stop.
import { createWorker } from 'qr-scanner/qr-scanner-worker.min.js';

const gone = 1500; // ms out of view after which a code held up again is read again
const widest = 1280; // the frame read is no wider: a code held up fills enough of it

// Why a camera could not be had, from the error the browser gave.
function why(error) {
  if (error?.name === 'NotAllowedError' || error?.name === 'SecurityError') return 'refused';
  if (error?.name === 'NotFoundError' || error?.name === 'OverconstrainedError') return 'none';
  if (error?.name === 'NotReadableError' || error?.name === 'AbortError') return 'busy';
  return 'failed';
}

export function camera(video, { started, failed, read }) {
  const canvas = document.createElement('canvas');
  const context = canvas.getContext('2d', { willReadFrequently: true });
  let stream = null; // the camera's, while it shows
  let starts = 0; // each start's number: a start that a stop or a later start overtook is undone
  let worker = null;
  let busy = false; // a frame is being read
  let last = { text: null, when: 0 }; // the code in view, and when it was last seen

  function resulted({ data }) {
    busy = false;
    if (data.type !== 'qrResult' || !data.data || !stream) return;
    const now = performance.now();
    const again = data.data === last.text && now - last.when < gone;
    last = { text: data.data, when: now };
    if (!again) read(data.data);
  }

  // The next frame read where the last one is, at the pace that the decoder keeps.
  function frame() {
    if (!stream) return;
    if (!busy && video.readyState >= video.HAVE_CURRENT_DATA && video.videoWidth) {
      const scale = Math.min(1, widest / video.videoWidth);
      canvas.width = Math.round(video.videoWidth * scale);
      canvas.height = Math.round(video.videoHeight * scale);
      context.drawImage(video, 0, 0, canvas.width, canvas.height);
      const { data, width, height } = context.getImageData(0, 0, canvas.width, canvas.height);
      busy = true;
      worker.postMessage({ id: 0, type: 'decode', data: { data, width, height } }, [data.buffer]);
    }
    (video.requestVideoFrameCallback?.bind(video) ?? requestAnimationFrame)(frame);
  }

  // The camera `id`, or the computer's own where none is chosen.
  async function start(id) {
    stop();
    const mine = ++starts;
    if (!window.isSecureContext) return failed('insecure');
    if (!navigator.mediaDevices?.getUserMedia) return failed('failed');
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
    worker ??= createWorker();
    worker.onmessage = resulted;
    busy = false;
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
    last = { text: null, when: 0 };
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
