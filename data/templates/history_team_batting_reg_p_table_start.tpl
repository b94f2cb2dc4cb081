<table class="data" width="100%">
<tr><th colspan="21">PLAYERS</th></tr>
