<table class="data" width="100%">
<tr><th colspan="7">[%DIVISION_NAME_UPPER]</th></tr>
<tr class="h"><th>Team</th><th>W</th><th>L</th><th>PCT</th><th>GB</th><th>R</th><th>RA</th></tr>
