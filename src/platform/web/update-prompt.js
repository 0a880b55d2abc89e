// Both pages' files kept for the next visit, offline too, by the service worker (where the
// browser allows workers: http://localhost or https), and a new build told, never mixed in:
// each load asks the server for the worker again, so a new build's is found at once; it
// waits while this page runs, and a bar says "Update available: reload". On that word the
// new worker takes over and the page reloads on the new build, whole. Until then the page
// keeps running on its own build (the worker serves it from that build's files); so does
// any other page left open on it.
'use strict';

window.PageUpdate = (() => {
  const state = { offered: false, registration: null };
  if (!window.isSecureContext || !navigator.serviceWorker) return state;
  let asked = false;

  function offer(registration) {
    // The first visit's worker is this page's own build: nothing to offer.
    if (!registration.waiting || !navigator.serviceWorker.controller || state.offered) return;
    state.offered = true;
    const button = document.createElement('button');
    button.type = 'button';
    button.id = 'update-reload';
    button.textContent = 'reload';
    button.addEventListener('click', () => {
      asked = true;
      button.disabled = true;
      (registration.waiting || { postMessage() {} }).postMessage('take-over');
    });
    const bar = document.createElement('div');
    bar.id = 'update';
    bar.setAttribute('role', 'status');
    bar.style.cssText = 'position: fixed; left: 0; right: 0; bottom: 0; z-index: 10; padding: 6px 12px;' +
        'background: #ffd24a; color: #101010; font: 16px/1.4 sans-serif; text-align: center;';
    bar.append('Update available: ', button);
    document.body.append(bar);
    // Room below the page's end, so the bar hides nothing scrolled to.
    document.body.style.paddingBottom = `${bar.offsetHeight}px`;
  }

  // Only the reload the user asked for: a worker that takes over for another page's sake
  // leaves this one running on its own build.
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (asked) location.reload();
  });
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js').then((registration) => {
      state.registration = registration;
      offer(registration);
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        if (!worker) return;
        worker.addEventListener('statechange', () => {
          if (worker.state === 'installed') offer(registration);
        });
      });
      return registration.update();
    }).catch(() => {});  // offline: the worker there is keeps serving
  });
  return state;
})();
