// Sorts the rows of every table with the class "sortable" when a header cell
// is clicked; a second click on the same column reverses the order. Cells
// that read as numbers sort as numbers, the rest as text.
(function () {
  function cellValue(row, column) {
    var cell = row.cells[column];
    return cell ? (cell.textContent || "").trim() : "";
  }

  function compareValues(a, b) {
    var x = parseFloat(a), y = parseFloat(b);
    if (!isNaN(x) && !isNaN(y))
      return x - y;
    return a.localeCompare(b);
  }

  function sortTable(table, column) {
    var body = table.tBodies[0];
    if (!body)
      return;
    var rows = Array.prototype.slice.call(body.rows);
    var descending = table.getAttribute("data-sort-column") === String(column) &&
                     table.getAttribute("data-sort-order") !== "desc";
    rows.sort(function (r1, r2) {
      var result = compareValues(cellValue(r1, column), cellValue(r2, column));
      return descending ? -result : result;
    });
    rows.forEach(function (row) { body.appendChild(row); });
    table.setAttribute("data-sort-column", String(column));
    table.setAttribute("data-sort-order", descending ? "desc" : "asc");
  }

  function makeSortable(table) {
    var head = table.tHead;
    if (!head || !head.rows.length)
      return;
    var cells = head.rows[head.rows.length - 1].cells;
    Array.prototype.forEach.call(cells, function (cell, column) {
      cell.style.cursor = "pointer";
      cell.addEventListener("click", function () { sortTable(table, column); });
    });
  }

  document.addEventListener("DOMContentLoaded", function () {
    Array.prototype.forEach.call(document.querySelectorAll("table.sortable"), makeSortable);
  });
})();
