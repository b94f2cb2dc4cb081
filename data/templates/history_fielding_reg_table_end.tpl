<tr class="total"><td colspan="15">[%Count]</td></tr>
</table>
