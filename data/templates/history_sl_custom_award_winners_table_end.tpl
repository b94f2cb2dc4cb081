<tr class="h"><td>[%YEARS]</td><td>[%TEXT1][%TEXT2][%TEXT3]</td></tr>
</table>
