<table class="leader_box">
<tr><th colspan="3">[%Category]</th></tr>
