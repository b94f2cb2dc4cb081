<h3>[%SUBLEAGUE_TITLE_UPPER] - [%DIVISION_TITLE_UPPER]</h3>
<table class="data">
<tr><th>[%ROW_TITLE]</th><th>W</th><th>L</th><th>PCT</th><th>GB</th><th>R</th><th>HR</th><th>SB</th><th>AVG</th><th>RA</th><th>K</th><th>BB</th><th>ERA</th></tr>
