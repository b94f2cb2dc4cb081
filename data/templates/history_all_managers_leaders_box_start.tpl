<table class="data" width="100%">
<tr class="h"><th colspan="2">[%Title]</th></tr>
