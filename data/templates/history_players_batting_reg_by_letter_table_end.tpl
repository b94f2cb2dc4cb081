</table>
<div class="hint">[%Count]</div>
