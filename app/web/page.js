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
    // The developer tools let a script start from an empty folder or a sample career, as on the desktop.
    args.push('--script', '/scripts/' + script + '.txt', '--data-dir', '/script-data', '--fresh-data',
      '--developer-tools', '--fixed-step', '--seed', params.get('seed') || '1');
  } else if (params.has('seed')) {
    args.push('--seed', params.get('seed'));
  }
  if (params.has('fixed-step') && !script) args.push('--fixed-step');
  if (params.has('scene')) args.push('--scene', params.get('scene'));
  // Only switches that cannot point the game at another folder or empty one: a link is outside input.
  const allowedArgs = ['--developer-tools', '--frame-stats', '--measure-startup'];
  if (params.has('args')) {
    for (const arg of params.get('args').split(' ').filter(Boolean)) {
      if (allowedArgs.includes(arg)) args.push(arg);
      else console.warn('courtcall: ignored the argument ' + arg + ' of the address');
    }
  }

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
      } else {
        for (const callback of whenStored.splice(0)) callback();
      }
    });
  }

  // Runs once everything written so far is in IndexedDB.
  const whenStored = [];
  function afterStorage(callback) {
    whenStored.push(callback);
    flushStorage();
  }

  // A save file as a download, and one picked from the device's files in its place (the game then starts again
  // with it); a career moves so between phones and the desktop game.
  function exportFile(path, name) {
    const url = URL.createObjectURL(new Blob([FS.readFile(path)], { type: 'application/octet-stream' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    return 1;
  }
  function importFile(path, keepPreviousAs) {
    const picker = document.createElement('input');
    picker.type = 'file';
    picker.addEventListener('change', async () => {
      const file = picker.files[0];
      if (!file) return;
      FS.writeFile('/tmp/picked', new Uint8Array(await file.arrayBuffer()));
      if (!Module.ccall('courtcall_replace_file', 'number', ['string', 'string', 'string'],
        ['/tmp/picked', path, keepPreviousAs])) {
        console.warn('courtcall: could not import ' + file.name);
        return;
      }
      afterStorage(() => location.reload());
    });
    picker.click();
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

  // The phone's keyboard comes up for an input element, not for a canvas: this one takes the typing while the
  // game's field has the focus. It always holds one invisible character, so that a backspace on an empty field
  // still changes it.
  const sentinel = '\u200b';
  const keyboard = document.createElement('input');
  keyboard.id = 'keyboard';
  keyboard.setAttribute('autocomplete', 'off');
  keyboard.setAttribute('autocapitalize', 'words');
  keyboard.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;border:0;padding:0;';
  document.body.appendChild(keyboard);
  const resetKeyboard = () => {
    keyboard.value = sentinel;
    keyboard.setSelectionRange(1, 1);
  };
  keyboard.addEventListener('input', () => {
    const value = keyboard.value;
    if (!value.startsWith(sentinel)) Module.ccall('courtcall_key', null, ['number'], [0]);
    else if (value.length > sentinel.length) Module.ccall('courtcall_type', null, ['string'], [value.slice(1)]);
    resetKeyboard();
  });
  // SDL listens to the window's keys and would take the typing away from the element (and type it twice).
  for (const type of ['keypress', 'keyup']) keyboard.addEventListener(type, (event) => event.stopPropagation());
  keyboard.addEventListener('keydown', (event) => {
    event.stopPropagation();
    if (event.key === 'Enter') {
      Module.ccall('courtcall_key', null, ['number'], [1]);
      keyboard.blur();
    }
  });
  function setKeyboard(on) {
    if (on && document.activeElement !== keyboard) {
      resetKeyboard();
      keyboard.focus({ preventScroll: true });
    } else if (!on && document.activeElement === keyboard) {
      keyboard.blur();
    }
  }
  // A point of the game's canvas from a point on the page; the canvas follows the page's shape (within its limits,
  // past which it is letterboxed).
  function canvasPoint(clientX, clientY) {
    const r = canvas.getBoundingClientRect();
    const [width, height] = Module.ccall('courtcall_canvas', 'string', [], []).split(' ').map(Number);
    const scale = Math.min(r.width / width, r.height / height);
    return [(clientX - r.left - (r.width - width * scale) / 2) / scale,
      (clientY - r.top - (r.height - height * scale) / 2) / scale];
  }
  window.addEventListener('touchend', (event) => {
    const touch = event.changedTouches[0];
    if (!touch || !Module.calledRun) return;
    if (Module.ccall('courtcall_field_at', 'number', ['number', 'number'], canvasPoint(touch.clientX, touch.clientY)))
      setKeyboard(true);
  }, { capture: true, passive: true });

  // Browsers allow full screen, orientation lock and sound only from a user's gesture; Chrome counts touchend
  // and pointerup, not touchstart, and SDL cancels the mouse events that would follow a touch.
  let unlocked = false;
  function onGesture() {
    if (Module.calledRun) Module.ccall('courtcall_open_audio', null, [], []);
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
    setKeyboard,
    exportFile,
    importFile,
    storageBusy: () => syncing,
    framesPerPaint: Number(params.get('frames-per-paint')) || 1,
    onRuntimeInitialized: () => performance.mark('courtcall-runtime'),
    onGameStarted: () => {
      performance.mark('courtcall-scene');
      Module.setStatus('');
    },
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
