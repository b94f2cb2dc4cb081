<table class="data">
<tr><th class="title" colspan="18">[%TITLE_UPPER]</th></tr>
<tr><th class="team">[%ROW_TITLE]</th><th>W</th><th>L</th><th>PCT</th><th>GB</th><th>AVG</th><th>HR</th><th>R</th><th>AB</th><th>H</th><th>2B</th><th>3B</th><th>BB</th><th>K</th><th>OBP</th><th>SLG</th><th>OPS</th><th>SB</th></tr>
