<table class="data" width="100%">
<tr><th colspan="10">[%TITLE_UPPER]</th></tr>
<tr class="h"><th>Year</th><th>P</th><th>C</th><th>1B</th><th>2B</th><th>3B</th><th>SS</th><th>LF</th><th>CF</th><th>RF</th></tr>
