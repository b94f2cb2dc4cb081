// Report pages carry the game date they were written for in the attribute
// "data-game-date" of the body (YYYY-MM-DD). A page opened from an older
// report set says so, so nobody mistakes stale numbers for current ones.
(function () {
  function parseDate(text) {
    var parts = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text || "");
    return parts ? new Date(+parts[1], +parts[2] - 1, +parts[3]) : null;
  }

  document.addEventListener("DOMContentLoaded", function () {
    var body = document.body;
    var pageDate = parseDate(body.getAttribute("data-game-date"));
    var latest = parseDate(window.localStorage ? localStorage.getItem("duva_latest_game_date") : null);
    if (!pageDate)
      return;
    if (latest && pageDate < latest) {
      var note = document.createElement("div");
      note.className = "stale_report";
      note.textContent = "This page was written for an earlier game date.";
      body.insertBefore(note, body.firstChild);
    } else if (window.localStorage) {
      localStorage.setItem("duva_latest_game_date", body.getAttribute("data-game-date"));
    }
  });
})();
