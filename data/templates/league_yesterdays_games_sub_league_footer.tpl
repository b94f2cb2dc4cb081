<tr><td colspan="4">&#160;</td></tr>
