<table class="data" width="100%">
<tr><th colspan="17">PITCHING REGISTER</th></tr>
