// The galaxy is drawn from the clock the game reads once; the page chooses that second, so that
// a link can replay the same galaxy.
mergeInto(LibraryManager.library, {
  time__sig: 'ii',
  time: function (pointer) {
    var seconds = Module['galaxyClock'];
    if (pointer) {
      HEAP32[pointer >> 2] = seconds;
    }
    return seconds;
  },
});
