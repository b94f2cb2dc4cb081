<table class="data" width="100%">
<tr><th colspan="2">POST-SEASON RESULTS</th></tr>
