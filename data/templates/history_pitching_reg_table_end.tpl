<tr class="total"><td colspan="17">[%Count]</td></tr>
</table>
