<table class="data" width="100%">
<tr><th colspan="3">ALL-STARS</th></tr>
