<table class="data" width="100%">
<tr><th colspan="19">PITCHING STATS</th></tr>
