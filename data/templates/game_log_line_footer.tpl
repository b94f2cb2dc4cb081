<tr><td class="footer" colspan="2">[%TEXT]</td></tr>
