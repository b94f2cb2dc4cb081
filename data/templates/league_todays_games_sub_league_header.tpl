<tr><th class="sub_league" colspan="4">[%SUBLEAGUE_TITLE]</th></tr>
