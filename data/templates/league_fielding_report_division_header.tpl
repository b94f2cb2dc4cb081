<table class="data">
<tr><th class="title" colspan="14">[%TITLE_UPPER]</th></tr>
<tr><th class="team">[%ROW_TITLE]</th><th>W</th><th>L</th><th>PCT</th><th>GB</th><th>PO</th><th>A</th><th>TC</th><th>DP</th><th>TP</th><th>E</th><th>FPCT</th><th>DEF</th><th>ZR</th></tr>
