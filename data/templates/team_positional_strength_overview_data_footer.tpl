</table>
