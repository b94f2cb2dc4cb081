<tr><th colspan="19">DRAFTED [%POSITION_UPPER]</th></tr>
