<table class="data">
<tr><th class="title" colspan="17">[%TITLE_UPPER]</th></tr>
<tr><th class="team">[%ROW_TITLE]</th><th>W</th><th>L</th><th>PCT</th><th>GB</th><th>ERA</th><th>S</th><th>IP</th><th>HA</th><th>R</th><th>ER</th><th>HRA</th><th>BB</th><th>K</th><th>OAVG</th><th>CG</th><th>SHO</th></tr>
