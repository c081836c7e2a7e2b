'use strict';
// The page around the game: the browser's storage under the data folder, the address's options as the game's
// arguments, the first tap's full screen, landscape lock and audio, and the service worker.
(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const message = document.getElementById('message');
  // SDL's per-user folder lives here; IndexedDB keeps it between visits.
  const storageRoot = '/libsdl';
  const args = [];
  const script = params.get('script');
  if (script) {
    // A script plays on a data folder of its own in memory, so it never touches the saved career.
    args.push('--script', '/scripts/' + script + '.txt', '--data-dir', '/script-data', '--fresh-data',
      '--fixed-step', '--seed', params.get('seed') || '1');
  } else if (params.has('seed')) {
    args.push('--seed', params.get('seed'));
  }
  if (params.has('fixed-step') && !script) args.push('--fixed-step');
  if (params.has('scene')) args.push('--scene', params.get('scene'));
  if (params.has('args')) args.push(...params.get('args').split(' ').filter(Boolean));

  let syncing = false;
  let again = false;
  function flushStorage() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) console.warn('courtcall: could not write the browser storage: ' + error);
      if (again) {
        again = false;
        flushStorage();
      } else if (Module.onStorageFlushed) {
        Module.onStorageFlushed();
      }
    });
  }

  function mountStorage() {
    FS.mkdir(storageRoot);
    FS.mount(FS.filesystems.IDBFS, {}, storageRoot);
    addRunDependency('storage');
    FS.syncfs(true, (error) => {
      if (error) console.warn('courtcall: could not read the browser storage: ' + error);
      removeRunDependency('storage');
    });
  }

  function fetchScript() {
    if (!script) return;
    addRunDependency('script');
    fetch('scripts/' + encodeURIComponent(script) + '.txt', { cache: 'no-store' })
      .then((response) => {
        if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
        return response.text();
      })
      .then((text) => {
        FS.mkdirTree('/scripts');
        FS.writeFile('/scripts/' + script + '.txt', text);
        removeRunDependency('script');
      })
      .catch((error) => {
        console.log('courtcall: script failed: cannot load ' + script + ': ' + error.message);
        Module.setStatus('Cannot load the script ' + script);
      });
  }

  // Browsers allow full screen, orientation lock and sound only from a user's gesture; Chrome counts touchend
  // and pointerup, not touchstart, and SDL cancels the mouse events that would follow a touch.
  let unlocked = false;
  function onGesture() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
    if (unlocked) return;
    unlocked = true;
    const root = document.documentElement;
    if (!document.fullscreenElement && root.requestFullscreen && !params.has('no-fullscreen')) {
      root.requestFullscreen({ navigationUI: 'hide' })
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
        .catch(() => {});
    }
  }
  for (const type of ['touchend', 'pointerup', 'keydown'])
    window.addEventListener(type, onGesture, { capture: true, passive: true });

  window.Module = {
    canvas,
    arguments: args,
    preRun: [mountStorage, fetchScript],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      message.textContent = text;
      message.style.display = text ? 'flex' : 'none';
    },
    flushStorage,
    storageBusy: () => syncing,
    framesPerPaint: Number(params.get('frames-per-paint')) || 1,
    onGameStarted: () => Module.setStatus(''),
    onGameQuit: (code) => {
      window.courtcallExitCode = code;
    },
    onFirstFrame: () => {
      window.courtcallFirstFrame = performance.now();
      console.log('courtcall: first frame ' + Math.round(window.courtcallFirstFrame) + ' ms after navigation');
    },
    onAbort: (what) => Module.setStatus('The game stopped: ' + what),
  };
  canvas.addEventListener('webglcontextlost', (event) => {
    Module.setStatus('The graphics were lost; reload the page.');
    event.preventDefault();
  });

  if ('serviceWorker' in navigator && !params.has('no-worker')) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((error) => console.warn('courtcall: no offline copy: ' + error));
    });
  }
})();
