<tr><th class="position" colspan="4">[%POSITION_UPPER]</th></tr>
