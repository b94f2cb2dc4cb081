</tr>
