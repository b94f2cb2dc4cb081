<table class="data" width="100%">
<tr><th colspan="20">BATTING REGISTER</th></tr>
