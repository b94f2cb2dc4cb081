<table class="scores_block">
<tr><th class="sub_league" colspan="2">[%SUBLEAGUE_TITLE_UPPER]</th></tr>
