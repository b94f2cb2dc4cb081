<table class="data" width="100%">
<tr><th colspan="4">AWARD WINNERS</th></tr>
