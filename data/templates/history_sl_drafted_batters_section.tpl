<tr><th colspan="20">DRAFTED [%POSITION_UPPER]</th></tr>
