<tr class="total"><td colspan="21">[%Count]</td></tr>
</table>
