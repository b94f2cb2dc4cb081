<tr><td class="spacer" colspan="4">&#160;</td></tr>
