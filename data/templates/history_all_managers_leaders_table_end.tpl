</tr>
</table>
